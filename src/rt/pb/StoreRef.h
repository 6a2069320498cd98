/*
 * Shares one Store among several holders through a count kept in the Store itself. Copying a
 * handle raises the count, moving passes the hold on unchanged, and the release that takes the
 * count from 1 to 0 deletes the Store.
 */
#pragma once

#include "rt/pb/Store.h"

#include <memory>
#include <utility>

namespace rt::pb {

// A counted hold on a Store: one pointer wide, so that small messages stay small.
class StoreRef {
public:
    StoreRef() = default;
    // The store must not be null: its count is written here, at 1 for this first holder.
    explicit StoreRef(std::unique_ptr<Store> store) : store_(store.release()) { store_->refs_.store(1, std::memory_order_relaxed); }
    StoreRef(const StoreRef& other) : store_(other.store_) { hold(); }
    StoreRef(StoreRef&& other) noexcept : store_(std::exchange(other.store_, nullptr)) {}
    StoreRef& operator=(const StoreRef& other) {
        if (store_ != other.store_) {
            StoreRef(other).swap(*this);
        }
        return *this;
    }
    StoreRef& operator=(StoreRef&& other) noexcept {
        StoreRef(std::move(other)).swap(*this);
        return *this;
    }
    ~StoreRef() { release(); }

    void swap(StoreRef& other) noexcept { std::swap(store_, other.store_); }

    Store* get() const { return store_; }
    Store* operator->() const { return store_; }
    Store& operator*() const { return *store_; }
    explicit operator bool() const { return store_ != nullptr; }

private:
    void hold() const {
        if (store_ != nullptr) store_->refs_.fetch_add(1, std::memory_order_relaxed);
    }
    void release() {
        // Acquire and release order make the other holders' writes visible to the one that
        // deletes.
        if (store_ != nullptr && store_->refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) std::default_delete<Store>{}(store_);
    }

    Store* store_ = nullptr;
};

}  // namespace rt::pb
