// A value or an error: how failures cross every boundary of the shell (no exceptions).
#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace quorpel {

// Carries an error into an Expected; unexpected() decays its argument, so unexpected("text")
// yields Unexpected<const char*>, which the converting constructor turns into the std::string
// error.
template <class E>
struct Unexpected {
  E error;
};

template <class E>
Unexpected<std::decay_t<E>> unexpected(E&& error) {
  return {std::forward<E>(error)};
}

template <class T, class E = std::string>
class [[nodiscard]] Expected {
 public:
  // Implicit, so a function returning Expected<T> can simply return a T; alternative 0 holds the
  // value, alternative 1 the error.
  Expected(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  template <class F>
  Expected(Unexpected<F> failure) : state_(std::in_place_index<1>, std::move(failure.error)) {}

  bool has_value() const { return state_.index() == 0; }
  explicit operator bool() const { return has_value(); }

  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }

  E& error() & { return std::get<1>(state_); }
  const E& error() const& { return std::get<1>(state_); }
  // The rvalue form lets a caller move the message out, as in
  // unexpected(std::move(result).error()).
  E&& error() && { return std::get<1>(std::move(state_)); }

 private:
  std::variant<T, E> state_;
};

// The void form keeps only a flag and a default-constructed error, so success is Expected{} and
// error() means something only when failed_ is set.
template <class E>
class [[nodiscard]] Expected<void, E> {
 public:
  Expected() = default;
  template <class F>
  Expected(Unexpected<F> failure) : error_(std::move(failure.error)), failed_(true) {}

  bool has_value() const { return !failed_; }
  explicit operator bool() const { return has_value(); }
  const E& error() const& { return error_; }
  E&& error() && { return std::move(error_); }

 private:
  E error_{};
  bool failed_ = false;
};

}  // namespace quorpel
