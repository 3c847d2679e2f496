/*
 * Runs one background thread that takes paths from a queue, reads and decodes each file, and
 * stores the outcome for another thread to collect. One mutex guards both queues and the two
 * flags, and it is released during the slow file work so that callers are not held up. A failed
 * file still produces a result, with a null image, so each finished request can be matched to an
 * answer.
 */
#include "engine/render/ImageDecodeWorker.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/ResourceFiles.h"

namespace eng {

ImageDecodeWorker::~ImageDecodeWorker() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the mutex so the worker cannot check its wait condition, miss the flag and
        // then sleep through the notification.
        m_stop = true;
        m_requests.clear();
    }
    m_wake.notify_all();
    if (m_thread.joinable()) m_thread.join();
    // The thread has ended, so no lock is needed; images nobody collected still hold a reference
    // that must be given up.
    for (Result& result : m_results) {
        if (result.image) result.image->release();
    }
}

void ImageDecodeWorker::request(const std::string& fullPath) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(fullPath);
        if (!m_thread.joinable()) m_thread = std::thread(&ImageDecodeWorker::run, this);
    }
    m_wake.notify_one();
}

void ImageDecodeWorker::takeResults(std::vector<Result>& out) {
    std::lock_guard<std::mutex> lock(m_mutex);
    out.insert(out.end(), m_results.begin(), m_results.end());
    m_results.clear();
}

void ImageDecodeWorker::waitUntilIdle() {
    std::unique_lock<std::mutex> lock(m_mutex);
    // An empty queue is not enough, since the worker removes a path before decoding it; m_busy
    // covers that gap.
    m_idle.wait(lock, [this] { return m_requests.empty() && !m_busy; });
}

void ImageDecodeWorker::run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_stop || !m_requests.empty(); });
        if (m_stop) return;
        std::string fullPath = std::move(m_requests.front());
        m_requests.pop_front();
        m_busy = true;
        lock.unlock();
        std::vector<uint8_t> bytes = resource_files::readAll(fullPath);
        Image* image = nullptr;
        if (bytes.empty()) {
            ENG_LOGE("TextureCache", "cannot read picture (%s)", fullPath.c_str());
        } else {
            image = Image::decode(bytes.data(), bytes.size(), fullPath);
        }
        lock.lock();
        // The result is stored before m_busy is cleared, under the same lock, so whoever wakes
        // from waitUntilIdle finds it ready to take.
        m_results.push_back({std::move(fullPath), image});
        m_busy = false;
        if (m_requests.empty()) m_idle.notify_all();
    }
}

}  // namespace eng
