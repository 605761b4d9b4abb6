/*
 * Loads pictures over real HTTP from a small server inside the test process and checks that a
 * request ends in either the picture callback or the error callback. loadImageFromUrl only starts
 * a request; client.runUntilIdle then drives it until the callback has run, so assertions on the
 * result come after that call. Refused addresses are the exception, since they report their error
 * before loadImageFromUrl returns. The server answers from its own thread, while the callbacks
 * write to locals of the test body.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>

#include <unistd.h>

#include <httplib.h>

#include "platform/assets/AssetManager.h"

namespace platform {
namespace {

const std::string kPhoto = std::string(FARM_SOURCE_DIR) + "/tests/fixtures/platform/assets/photo.png";

// Binary mode keeps the bytes as they are on every platform. A file that cannot be opened gives an
// empty string, not an error.
std::string readBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A real PNG of 600 x 2 pixels.
std::string widePicture() {
    // The process id in the name keeps test processes that run at the same time from overwriting
    // each other's file.
    const auto file = std::filesystem::temp_directory_path() / ("url-image-wide-" + std::to_string(::getpid()) + ".png");
    BitmapData(600, 2, false, 0xFF336699).savePng(file.string());
    std::string bytes = readBytes(file.string());
    std::filesystem::remove(file);
    return bytes;
}

// Serves /photo.png (a 3 x 2 picture), /text (bytes that are no picture), /tga (a picture without a
// signature), /missing (404), /wide.png (a real picture 600 pixels wide), /big (a picture's first
// bytes and then a long tail, with its length), /endless (the same tail, chunked without a length) and
// /slow (the picture after a second) on 127.0.0.1 from its own thread.
class PictureServer {
public:
    // The order matters: handlers are registered first, then the port is bound, then the thread
    // starts listening. The constructor returns only once the server is running, so a test can
    // send its request at once.
    PictureServer() {
        const std::string photo = readBytes(kPhoto);
        server_.Get("/photo.png", [photo](const httplib::Request&, httplib::Response& response) {
            response.set_content(photo, "image/png");
        });
        server_.Get("/text", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("hello", "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
        // The explicit length of 21 is needed because the bytes begin with zeros. Without it the
        // string would end at the first one and the answer would be empty.
        server_.Get("/tga", [](const httplib::Request&, httplib::Response& response) {
            // A whole 1 x 1 TGA picture, which has no signature: any answer could be read as one.
            response.set_content(std::string("\0\0\x02\0\0\0\0\0\0\0\0\0\x01\0\x01\0\x18\0\x10\x20\x30", 21),
                                 "text/plain");
        });
        server_.Get("/wide.png", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(widePicture(), "image/png");
        });
        server_.Get("/big", [photo](const httplib::Request&, httplib::Response& response) {
            response.set_content(photo + std::string(kTailBytes, 'x'), "image/png");
        });
        server_.Get("/endless", [photo](const httplib::Request&, httplib::Response& response) {
            // The library calls this again and again with the number of bytes sent so far. Offset
            // 0 sends the picture, so the answer starts like a real one, and later calls send 4096
            // filler bytes each.
            response.set_chunked_content_provider("image/png", [photo](std::size_t offset, httplib::DataSink& sink) {
                const std::string chunk = offset == 0 ? photo : std::string(4096, 'x');
                sink.write(chunk.data(), chunk.size());
                // Ends the answer once more than kTailBytes have gone out, so even a client that
                // does not break off gets an end.
                if (offset > kTailBytes) sink.done();
                return true;
            });
        });
        server_.Get("/slow", [photo](const httplib::Request&, httplib::Response& response) {
            // One second is well past the 300 ms limit set in the limits test.
            std::this_thread::sleep_for(std::chrono::seconds(1));
            response.set_content(photo, "image/png");
        });
        // Any free port will do, which lets several servers run side by side; url() puts the
        // chosen one into the address.
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("picture server: no port");
        // listen_after_bind blocks until the server is stopped, hence the thread.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~PictureServer() {
        // stop() makes listen_after_bind return. Without it join() would wait forever, and without
        // join() the destruction of a running std::thread would end the process.
        server_.stop();
        thread_.join();
    }
    // Three times the 100000 bytes allowed in the limits test, so both long answers pass that
    // limit by far.
    static constexpr std::size_t kTailBytes = 300000;

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// One request and its expected end. errorPart is a piece of the error message and is read only
// when loads is false.
struct UrlCase {
    const char* path;
    bool loads;
    const char* errorPart;
};

// Each case gets a fresh server and client. The client is declared last and so is destroyed first,
// while the server is still there.
class UrlImage : public testing::TestWithParam<UrlCase> {
protected:
    PictureServer server;
    HttpClient client{5000};
};

TEST_P(UrlImage, EndsInExactlyOneCallback) {
    int loaded = 0;
    std::string error;
    BitmapData bitmap;
    std::shared_ptr<Texture> texture;
    AssetManager::loadImageFromUrl(
        client, server.url(GetParam().path),
        [&](BitmapData pixels, std::shared_ptr<Texture> made) {
            ++loaded;
            bitmap = std::move(pixels);
            texture = std::move(made);
        },
        [&](const std::string& message) { error = message; });
    // The callbacks hold references to the locals above, so the request has to finish before the
    // test body ends.
    ASSERT_TRUE(client.runUntilIdle(5000));
    if (GetParam().loads) {
        EXPECT_EQ(loaded, 1);
        EXPECT_TRUE(error.empty()) << error;
        EXPECT_EQ(bitmap.width(), 3);
        // At x = 2, y = 1 red is 10 * 2 = 20 (0x14), green 20 * 1 = 20 (0x14) and blue 30 (0x1E),
        // with full alpha in front.
        EXPECT_EQ(bitmap.getPixel32(2, 1), 0xFF14141Eu);  // red 10 x, green 20 y, blue 30
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->height(), 2);
    } else {
        EXPECT_EQ(loaded, 0);
        EXPECT_NE(error.find(GetParam().errorPart), std::string::npos) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, UrlImage,
                         testing::Values(UrlCase{"/photo.png", true, ""}, UrlCase{"/missing", false, "404"},
                                         UrlCase{"/text", false, "/text"},
                                         UrlCase{"/tga", false, "no PNG, JPEG or GIF"}));

TEST(UrlImageAddress, OnlyWebAddressesAreFetched) {
    HttpClient client(5000);
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/a.png", "no address at all"}) {
        std::string error;
        AssetManager::loadImageFromUrl(
            client, url, [](BitmapData, std::shared_ptr<Texture>) { FAIL() << "loaded"; },
            [&](const std::string& message) { error = message; });
        // Checked without running the client: the refusal comes during the call itself, and a
        // pending count of 0 shows that no request was started.
        EXPECT_NE(error.find("not an http or https address"), std::string::npos) << url;
        EXPECT_EQ(client.pendingCount(), 0u);
    }
}

// The limits a caller sets for pictures from outside: each refusal ends in the error callback, and a
// picture within them still loads.
TEST(UrlImageLimits, APictureOverALimitIsRefused) {
    PictureServer server;
    HttpClient client(5000);
    // Each limit is set to be broken by one kind of answer: 100000 bytes against a tail of 300000,
    // 300 ms against a delay of one second, and side 512 against a width of 600. The 3 x 2 photo
    // stays within all of them.
    const UrlImageLimits limits{.maxBytes = 100000, .timeoutMs = 300, .maxSide = 512};
    struct Case {
        const char* path;
        const char* errorPart;  // "" when it loads
    };
    for (const Case& c : {Case{"/photo.png", ""}, Case{"/big", "larger than 100000 bytes"},
                          Case{"/endless", "larger than 100000 bytes"}, Case{"/wide.png", "600 x 2, larger than 512"},
                          Case{"/slow", "timed out"}}) {
        // Adds the path to a failure message, since all cases share the same assertion lines.
        SCOPED_TRACE(c.path);
        int loaded = 0;
        std::string error;
        AssetManager::loadImageFromUrl(
            client, server.url(c.path), [&](BitmapData, std::shared_ptr<Texture>) { ++loaded; },
            [&](const std::string& message) { error = message; }, limits);
        ASSERT_TRUE(client.runUntilIdle(5000));
        EXPECT_EQ(loaded, *c.errorPart == '\0' ? 1 : 0);
        // Serves both outcomes: searching for "" succeeds at position 0 in any string, even an
        // empty one, so a loaded picture passes here too.
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace platform
