/*
 * Checks how the server hands out table files over /0.1/json/, against a temporary content folder
 * made for each test. contentWithSymlinks builds the folder first and passes its path on through
 * the server options, and the fixture's destructor removes it again. Requests go through testHttp
 * with baseUrl, not through the fixture's helpers for database paths.
 */
#include "ServerTestSupport.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// A copy of the fixture content folder with two symlinks added: one to a file outside the tables,
// one to a file inside them.
FarmServerOptions contentWithSymlinks() {
    const fs::path source = fs::path(FARM_SOURCE_DIR) / "tests/fixtures/server/content";
    // mkdtemp writes the chosen name over the X characters in place, so it needs a writable string
    // that outlives the call.
    std::string pattern = (fs::temp_directory_path() / "farm-content-XXXXXX").string();
    const fs::path copy = mkdtemp(pattern.data());
    fs::copy(source, copy, fs::copy_options::recursive);
    // A relative link target counts from the folder holding the link. From tables,
    // "../outside.txt" is the file beside that folder, while "sub/inner.json" on the next line
    // stays within it.
    fs::create_symlink("../outside.txt", copy / "tables/leak.json");
    fs::create_symlink("sub/inner.json", copy / "tables/link-inside.json");
    FarmServerOptions options;
    options.contentDir = copy.string();
    return options;
}

class TableFolder : public ServerTest {
protected:
    TableFolder() : ServerTest(contentWithSymlinks()) {}
    // This body runs before the base class destroys server, so contentDir can still be asked for.
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    ~TableFolder() override {
        std::error_code ignored;
        fs::remove_all(server.contentDir(), ignored);
    }
};

TEST_F(TableFolder, ServesTableFilesWithoutCaching) {
    const auto answer = testHttp("GET", server.baseUrl() + "/0.1/json/dataDefs.json");
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, fixtureText("content/tables/dataDefs.json"));
    // rfind with position 0 tests for a prefix, so a charset after the media type is accepted.
    EXPECT_EQ(answer.header("Content-Type").rfind("application/json", 0), 0u);
    EXPECT_NE(answer.header("Cache-Control").find("no-cache"), std::string::npos);
}

TEST_F(TableFolder, ReachesOnlyFilesInsideTheTablesFolder) {
    // The paths step out of the folder plainly, percent-encoded, through a subfolder, as an
    // absolute path and through a link. A folder itself, with or without the last slash, also
    // counts as not found.
    const struct {
        const char* path;
        int status;
    } cases[] = {
        {"/0.1/json/sub/inner.json", 200},
        {"/0.1/json/link-inside.json", 200},
        {"/0.1/json/missing.json", 404},
        {"/0.1/json/", 404},
        {"/0.1/json/sub", 404},
        {"/0.1/json/../outside.txt", 404},
        {"/0.1/json/%2e%2e/outside.txt", 404},
        {"/0.1/json/%2E%2E%2Foutside.txt", 404},
        {"/0.1/json/sub/../../outside.txt", 404},
        {"/0.1/json//etc/passwd", 404},
        {"/0.1/json/%2Fetc%2Fpasswd", 404},
        {"/0.1/json/leak.json", 404},
        {"/0.1/json/dataDefs.json%00.txt", 404},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto answer = testHttp("GET", server.baseUrl() + c.path);
        if (c.status == 200) {
            EXPECT_EQ(answer.status, 200);
        } else {
            EXPECT_TRUE(isJsonError(answer, c.status));
            // The status alone would not show whether text of the outside file came along in the
            // error body.
            EXPECT_EQ(answer.body.find("not for clients"), std::string::npos);
        }
    }
}

}  // namespace
