# Warning flags for the project's own targets (third-party headers come in as SYSTEM).
function(shelter_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual
                                           -Wno-missing-field-initializers)
  # GCC 12 reports string concatenation at -O3 as an overlapping copy (its bug 105651); nothing
  # to fix. Clang (the fuzz build) has no such warning and would reject the flag.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(SHELTER_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
