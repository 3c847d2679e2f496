# Warnings for the project's own targets; call yumbly_warnings(target).
function(yumbly_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(YUMBLY_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
