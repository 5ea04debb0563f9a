#include "platform/ResponseManager.h"

#include <deque>
#include <mutex>
#include <optional>

namespace mb::dravell {
namespace {

std::mutex responseLock;
std::deque<ResponseDispatcher> responseQueue;

std::optional<ResponseDispatcher> TakeFirst() {
    std::lock_guard lock(responseLock);
    if (responseQueue.empty()) return std::nullopt;
    ResponseDispatcher first = std::move(responseQueue.front());
    responseQueue.pop_front();
    return first;
}

} // namespace

void ResponseManager::AddNewResponseFromAnyThread(ResponseDispatcher responseDispatcher) {
    std::lock_guard lock(responseLock);
    responseQueue.push_back(std::move(responseDispatcher));
}

void ResponseManager::DispatchResponseOnUiThread() {
    while (auto response = TakeFirst())
        response->DispatchResponse();
}

void ResponseManager::Reset() {
    std::lock_guard lock(responseLock);
    responseQueue.clear();
}

} // namespace mb::dravell
