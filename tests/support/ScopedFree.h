#pragma once
// Frees a free-standing component at the end of a scope.

template <class T>
class TScopedFree {
public:
  explicit TScopedFree(T* c) : c_(c) {}
  ~TScopedFree() {
    if (c_) c_->Free();
  }
  TScopedFree(const TScopedFree&) = delete;
  TScopedFree& operator=(const TScopedFree&) = delete;
  T* operator->() const { return c_; }
  T* get() const { return c_; }
  // The component freed itself.
  void Forget() { c_ = nullptr; }

private:
  T* c_;
};
