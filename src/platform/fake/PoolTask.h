#pragma once
#include "platform/Task.h"
#include "platform/WorkerThread.h"

namespace mb::dravell {

// A canned answer made on the pool thread, as the platform would answer on one of its own.
template <class T>
Task<T> AnswerOnPool(T answer) {
    TaskCompletionSource<T> source;
    WorkerThread::Pool().Post([source, answer = std::move(answer)] { source.TrySetResult(answer); });
    return source.GetTask();
}

} // namespace mb::dravell
