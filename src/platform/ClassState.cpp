/*
 * Maintains a doubly linked list threaded through the registered objects themselves, newest first,
 * so linking and unlinking take constant time and need no allocation.
 */
#include "platform/ClassState.h"

namespace Engine {
namespace {
constinit ClassState* head = nullptr;
}

ClassState::ClassState() : next_(head) {
    if (head != nullptr)
        head->prev_ = this;
    head = this;
}

ClassState::~ClassState() {
    if (prev_ != nullptr)
        prev_->next_ = next_;
    if (next_ != nullptr)
        next_->prev_ = prev_;
    if (head == this)
        head = next_;
}

void ClassState::ResetAll() {
    for (ClassState* s = head; s != nullptr; s = s->next_)
        s->Reset();
}

}  // namespace Engine
