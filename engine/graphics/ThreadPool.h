#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A few threads that share out the parts of a job with the thread that asks for it, which does parts too. Between
// jobs they sleep. It serves one caller at a time.
class ThreadPool {
public:
    // `threads` in all, the caller's included: with 1 it starts none.
    explicit ThreadPool(int threads);
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;
    ~ThreadPool();

    int Threads() const { return static_cast<int>(helpers.size()) + 1; }

    // Runs work(0) to work(parts - 1), each once and in no set order, and returns when all have finished. The first
    // exception that a part throws is thrown here once the others have finished.
    void Run(int parts, const std::function<void(int)>& work);

private:
    void Serve();
    // Does parts of the job until none is left to start.
    void DoParts(std::unique_lock<std::mutex>& held);

    std::mutex lock;
    std::condition_variable jobArrived;
    std::condition_variable jobDone;
    // The job, while its parts are being started.
    const std::function<void(int)>* work = nullptr;
    int parts = 0;
    int nextPart = 0;
    int unfinished = 0;
    // Counts the jobs, so that a helper can tell a new one from the last.
    std::uint64_t job = 0;
    bool stopping = false;
    std::exception_ptr failure;
    std::vector<std::thread> helpers;
};
