// Where the one live component of a kind is found by those handed the same context.
#pragma once

namespace th {

// The component takes the place while it lives and leaves it when it goes, so a reader never
// holds one that is gone. A second one that takes the place replaces the first.
template <class T>
class LiveSlot {
  public:
    [[nodiscard]] T* get() const { return live_; }
    [[nodiscard]] bool empty() const { return live_ == nullptr; }
    void take(T& component) { live_ = &component; }
    // Only the component that holds the place can leave it.
    void leave(const T& component) {
        if (live_ == &component) {
            live_ = nullptr;
        }
    }

  private:
    T* live_ = nullptr;
};

}  // namespace th
