#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng {

class Image;

// The texture cache's worker thread: reads and decodes pictures off the main thread.
// Requests and results cross threads only through the two mutex-guarded queues.
class ImageDecodeWorker {
public:
    struct Result {
        std::string fullPath;
        Image* image;  // owned by whoever takes the result; null when the file was unusable
    };

    ImageDecodeWorker() = default;
    ~ImageDecodeWorker();  // finishes the running decode, drops the rest, joins
    ImageDecodeWorker(const ImageDecodeWorker&) = delete;
    ImageDecodeWorker& operator=(const ImageDecodeWorker&) = delete;

    // Starts the thread on first use.
    void request(const std::string& fullPath);
    // Appends the finished results, oldest first.
    void takeResults(std::vector<Result>& out);
    // Blocks until every request so far is decoded (loading screens, tests).
    void waitUntilIdle();

private:
    void run();

    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;  // new request or stop
    std::condition_variable m_idle;  // the queue ran dry
    std::deque<std::string> m_requests;
    std::vector<Result> m_results;
    bool m_busy = false;
    bool m_stop = false;
};

}  // namespace eng
