// Counts every heap allocation of the benchmark program, so a benchmark can report the ones its
// frames make. Include it in exactly one source file of a program: it replaces the global
// operator new and delete (kept out of line, so the compiler never pairs a library's inlined
// delete with the malloc inside).
#pragma once
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

/// Heap allocations since the program started.
inline std::atomic<long long> allocations{0};

}  // namespace bench

[[gnu::noinline]] void* operator new(std::size_t size) {
  bench::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
