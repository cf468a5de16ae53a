# Compiling source files in batches: each batch is one generated file that includes its
# sources, so the headers they share are parsed once per batch instead of once per file.
# The generated files name their sources by paths relative to themselves, and so are the same
# in every checkout of the tree (CMake's own unity build writes absolute paths, which the
# compiler cache would see as different sources in each fresh clone CI builds).
#
# vm_batched_sources(<out-var> <name> <size> <sources>...): sets <out-var> to the generated
# files, <size> sources each, under the current binary folder's batches/<name>_<n>.cpp.
function(vm_batched_sources out name size)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/batches)
  set(files "")
  set(text "")
  set(count 0)
  set(index 0)
  list(LENGTH ARGN total)
  set(seen 0)
  foreach(source IN LISTS ARGN)
    file(RELATIVE_PATH relative ${dir} ${source})
    string(APPEND text "#include \"${relative}\"\n")
    math(EXPR count "${count} + 1")
    math(EXPR seen "${seen} + 1")
    if(count EQUAL size OR seen EQUAL total)
      set(file ${dir}/${name}_${index}.cpp)
      # Written only when changed, so that a new configure rebuilds nothing.
      file(CONFIGURE OUTPUT ${file} CONTENT "${text}" @ONLY)
      list(APPEND files ${file})
      set(text "")
      set(count 0)
      math(EXPR index "${index} + 1")
    endif()
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()
