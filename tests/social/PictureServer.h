#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>

#include <unistd.h>

#include <httplib.h>

#include "platform/media/BitmapData.h"

namespace orvo::test {

// Friends' pictures on 127.0.0.1, served from its own thread: /red.png and /blue.png (real 120 x 120
// pictures of one colour), /big (a picture's bytes with a tail past any sane size), /text (no
// picture) and /slow (the red picture, a second late).
class PictureServer {
public:
    static constexpr std::uint32_t RED = 0xFFE02020;
    static constexpr std::uint32_t BLUE = 0xFF2040E0;
    static constexpr std::size_t BIG_BYTES = 400000;

    PictureServer() {
        const std::string red = picture(RED);
        const std::string blue = picture(BLUE);
        server_.Get("/red.png", [red](const httplib::Request&, httplib::Response& r) { r.set_content(red, "image/png"); });
        server_.Get("/blue.png", [blue](const httplib::Request&, httplib::Response& r) { r.set_content(blue, "image/png"); });
        server_.Get("/big", [red](const httplib::Request&, httplib::Response& r) {
            r.set_content(red + std::string(BIG_BYTES, 'x'), "image/png");
        });
        server_.Get("/text", [](const httplib::Request&, httplib::Response& r) { r.set_content("<html></html>", "text/html"); });
        server_.Get("/slow", [red](const httplib::Request&, httplib::Response& r) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            r.set_content(red, "image/png");
        });
        // One request per connection, so that stopping never waits for an idle connection of the game's.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("picture server: no port");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~PictureServer() {
        server_.stop();
        thread_.join();
    }
    PictureServer(const PictureServer&) = delete;
    PictureServer& operator=(const PictureServer&) = delete;

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    // A PNG of 120 x 120 pixels of the colour, as Facebook serves a profile picture.
    static std::string picture(std::uint32_t argb) {
        static int counter = 0;
        const auto file = std::filesystem::temp_directory_path() /
                          ("social-picture-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".png");
        platform::BitmapData(120, 120, false, argb).savePng(file.string());
        std::ifstream in(file, std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::filesystem::remove(file);
        return bytes;
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace orvo::test
