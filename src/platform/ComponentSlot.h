// The place in a context (a table's, the shell's) where the one component of a kind that
// the others reach is found: filled by that component when it wakes and emptied when it goes.
#pragma once

namespace th {

template <class T>
class ComponentSlot {
  public:
    [[nodiscard]] T* get() const { return component_; }
    [[nodiscard]] T* operator->() const { return component_; }
    [[nodiscard]] T& operator*() const { return *component_; }
    [[nodiscard]] explicit operator bool() const { return component_ != nullptr; }
    [[nodiscard]] bool holds(const T& component) const { return component_ == &component; }

    void fill(T& component) { component_ = &component; }
    // Empties the slot if it still holds this component; a newer one stays.
    void release(const T& component) {
        if (component_ == &component) {
            component_ = nullptr;
        }
    }

  private:
    T* component_ = nullptr;
};

}  // namespace th
