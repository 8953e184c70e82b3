/*
 * Shares out the numbered parts of a job between sleeping helper threads and the caller of Run.
 * One lock guards the job's fields: Run fills them in and wakes the helpers, and both sides take
 * part numbers through DoParts, which lets go of the lock while a part runs. Run returns when the
 * count of unfinished parts has come down to zero.
 */
#include "engine/graphics/ThreadPool.h"

#include <utility>

ThreadPool::ThreadPool(int threads) {
    for (int i = 1; i < threads; ++i) helpers.emplace_back([this] { Serve(); });
}

ThreadPool::~ThreadPool() {
    {
        const std::scoped_lock held(lock);
        stopping = true;
    }
    jobArrived.notify_all();
    for (std::thread& helper : helpers) helper.join();
}

void ThreadPool::Run(int newParts, const std::function<void(int)>& newWork) {
    if (newParts <= 0) return;
    std::unique_lock held(lock);
    work = &newWork;
    parts = newParts;
    nextPart = 0;
    unfinished = newParts;
    ++job;
    if (newParts > 1) jobArrived.notify_all();
    DoParts(held);
    jobDone.wait(held, [this] { return unfinished == 0; });
    work = nullptr;
    if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
}

void ThreadPool::Serve() {
    std::unique_lock held(lock);
    std::uint64_t seen = 0;
    while (true) {
        jobArrived.wait(held, [&] { return stopping || job != seen; });
        if (stopping) return;
        seen = job;
        DoParts(held);
    }
}

void ThreadPool::DoParts(std::unique_lock<std::mutex>& held) {
    while (nextPart < parts) {
        const int part = nextPart++;
        // The function belongs to Run's caller. It stays valid without the lock because Run waits
        // until this part is counted off.
        const std::function<void(int)>& partOf = *work;
        held.unlock();
        std::exception_ptr failed;
        try {
            partOf(part);
        } catch (...) {
            failed = std::current_exception();
        }
        held.lock();
        if (failed && !failure) failure = failed;
        if (--unfinished == 0) jobDone.notify_one();
    }
}
