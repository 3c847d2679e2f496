# Warnings for the project's own targets; call yumbly_warnings(target).
function(yumbly_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 at -O3 reports false overlaps inside std::string concatenation.
    target_compile_options(${target} PRIVATE -Wno-restrict)
  elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Nodes declare their own init(...) for their create functions; hiding the base's init is the
    # pattern, not a slip (g++'s -Wall leaves this warning off too).
    target_compile_options(${target} PRIVATE -Wno-overloaded-virtual)
  endif()
  if(YUMBLY_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
