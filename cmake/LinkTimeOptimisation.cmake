# Link-time optimisation of what a player runs (the game) and of the benchmarks, which show
# what the game does. The library is compiled once into "fat" objects that hold both the
# optimiser's intermediate code and ordinary machine code: the game and the benchmarks are
# optimised across all their files when they are linked, while every other program (the tests,
# the fuzz replays, the tools) links the machine code as usual, in no more time than without.
# On by default for the optimised build types; scripts/test.sh turns it off under CI=true and
# the sanitizer pass never has it (its build type is Sanitize), so neither pays for it.
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(VM_LTO_DEFAULT ON)
else()
  set(VM_LTO_DEFAULT OFF)
endif()
option(VM_LTO "Link-time optimisation of the game and the benchmarks (GCC)" ${VM_LTO_DEFAULT})

function(vm_lto_library target)
  if(VM_LTO)
    target_compile_options(${target} PRIVATE -flto=auto -ffat-lto-objects)
    # A program that links the library without asking for the optimisation gets its
    # machine code: GCC's linker plugin would otherwise optimise every test program too.
    target_link_options(${target} INTERFACE $<$<NOT:$<BOOL:$<TARGET_PROPERTY:VM_LTO_LINK>>>:-fno-lto>)
  endif()
endfunction()

# The program is optimised with the library when it is linked. LLVM's linker (which the test
# scripts choose for speed) cannot read GCC's intermediate code, so these links use the GNU one.
function(vm_lto_program target)
  if(VM_LTO)
    set_target_properties(${target} PROPERTIES VM_LTO_LINK ON)
    target_compile_options(${target} PRIVATE -flto=auto)
    target_link_options(${target} PRIVATE -flto=auto -fuse-ld=bfd)
  endif()
endfunction()
