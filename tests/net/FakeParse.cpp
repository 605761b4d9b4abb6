/*
 * Imitates a REST object store on a local port: every method under one path pattern goes to
 * serve(), which records the request and then picks a forced failure, a function answer or an
 * object operation. Objects live in one map keyed "class/id" and last as long as the server. The
 * server's thread and the test's thread share the log, the objects and the failure settings under
 * a single mutex.
 */
#include "FakeParse.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* kAnyPath = R"(/1/.*)";

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Sets the HTTP status through the reference and returns the matching body, so a caller can return
// both in one statement.
nlohmann::json notFound(int& status) {
    status = 404;
    return {{"code", 101}, {"error", "object not found"}};
}

// Whether the object passes a where clause of "$exists" conditions.
bool matches(const nlohmann::json& object, const nlohmann::json& where) {
    for (const auto& [field, condition] : where.items()) {
        // A field must be present when "$exists" is true and absent when it is false. An empty
        // clause lets every object through.
        if (condition.value("$exists", false) != object.contains(field)) return false;
    }
    return true;
}

}  // namespace

FakeParse::FakeParse() {
    server_.Get(kAnyPath, [this](const httplib::Request& request, httplib::Response& response) { serve("GET", request, response); });
    server_.Post(kAnyPath, [this](const httplib::Request& request, httplib::Response& response) { serve("POST", request, response); });
    server_.Put(kAnyPath, [this](const httplib::Request& request, httplib::Response& response) { serve("PUT", request, response); });
    server_.Delete(kAnyPath,
                   [this](const httplib::Request& request, httplib::Response& response) { serve("DELETE", request, response); });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
}

FakeParse::~FakeParse() {
    server_.stop();
    thread_.join();
}

std::string FakeParse::url() const { return "http://127.0.0.1:" + std::to_string(port_); }

// Requests are numbered from 1 in order of arrival, over the server's whole life and not from this
// call on.
void FakeParse::failRequest(int number) {
    const std::lock_guard lock(mutex_);
    failing_ = number;
}

void FakeParse::garbleRequest(int number) {
    const std::lock_guard lock(mutex_);
    garbled_ = number;
}

std::vector<FakeParse::Request> FakeParse::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void FakeParse::serve(const std::string& method, const httplib::Request& request, httplib::Response& response) {
    // Held for the whole request, so requests are handled one at a time, and classes() can use the
    // objects without locking again.
    const std::lock_guard lock(mutex_);
    Request seen{method, request.path, {}, {}, request.body};
    for (const auto& [name, value] : request.params) seen.query[name] = value;
    // Header names are stored in lower case, so tests must look them up that way. A repeated name
    // keeps its last value.
    for (const auto& [name, value] : request.headers) seen.headers[lowerCase(name)] = value;
    // Recorded before any failure is chosen, so failed and garbled requests are logged and counted
    // too.
    requests_.push_back(std::move(seen));
    const int number = static_cast<int>(requests_.size());
    // Checked first, so garbling wins if the same request is also set to fail. Both leave the
    // objects untouched.
    if (number == garbled_) {
        response.set_content("<html>busy</html>", "text/html");
        return;
    }
    int status = 200;
    nlohmann::json answer;
    if (number == failing_) {
        status = 400;
        answer = {{"code", 141}, {"error", "forced"}};
    } else if (request.path.rfind("/1/functions/", 0) == 0) {
        // 13 is the length of "/1/functions/", which leaves the bare function name.
        const std::string name = request.path.substr(13);
        // The function named "fails" reports its error in the body while the status stays 200,
        // unlike a forced failure with its 400.
        answer = name == "fails" ? nlohmann::json{{"code", 141}, {"error", "function failed"}}
                                 : nlohmann::json{{"result", {{"name", name}, {"body", nlohmann::json::parse(request.body, nullptr, false)}}}};
    } else {
        answer = classes(method, request, status);
    }
    response.status = status;
    response.set_content(answer.dump(), "application/json");
}

nlohmann::json FakeParse::classes(const std::string& method, const httplib::Request& request, int& status) {
    const std::string rest = request.path.substr(std::string("/1/classes/").size());
    const auto slash = rest.find('/');
    const std::string className = rest.substr(0, slash);
    // "Farm/obj1" splits into class "Farm" and id "obj1". A path without a second part has an
    // empty id and addresses the class as a whole.
    const std::string id = slash == std::string::npos ? "" : rest.substr(slash + 1);
    const std::string key = className + "/" + id;
    const auto body = nlohmann::json::parse(request.body.empty() ? "{}" : request.body, nullptr, false);
    if (method == "POST") {
        const std::string objectId = "obj" + std::to_string(nextId_++);
        auto object = body;
        object["objectId"] = objectId;
        objects_[className + "/" + objectId] = object;
        status = 201;
        return {{"objectId", objectId}, {"createdAt", "2015-03-01T00:00:00.000Z"}};
    }
    if (method == "GET" && id.empty()) {
        const auto where = nlohmann::json::parse(request.get_param_value("where").empty() ? "{}" : request.get_param_value("where"));
        nlohmann::json results = nlohmann::json::array();
        for (const auto& [objectKey, object] : objects_) {
            // The slash in the prefix keeps class "Farm" from also matching the objects of a class
            // "FarmLog".
            if (objectKey.rfind(className + "/", 0) == 0 && matches(object, where)) results.push_back(object);
        }
        return {{"results", results}};
    }
    const auto found = objects_.find(key);
    // From here on a single object is meant, so reading, changing and deleting an unknown id all
    // end in the same 404.
    if (found == objects_.end()) return notFound(status);
    if (method == "GET") return found->second;
    if (method == "PUT") {
        // Merges the sent fields into the object: those named are replaced and the others stay.
        found->second.update(body);
        return {{"updatedAt", "2015-03-02T00:00:00.000Z"}};
    }
    // Only DELETE gets this far, as the other three methods have already returned.
    objects_.erase(found);
    return nlohmann::json::object();
}
