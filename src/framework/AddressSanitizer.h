// VM_ADDRESS_SANITIZER is 1 in builds with AddressSanitizer (GCC or clang). The memory the
// game keeps for reuse (actors, hit regions) goes to the plain heap there, so that the
// sanitizer sees every use after free and every leak.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define VM_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VM_ADDRESS_SANITIZER 1
#endif
#endif
