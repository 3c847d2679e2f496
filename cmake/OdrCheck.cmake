# One-definition-rule check (-DYUMBLY_ODR_CHECK=ON, g++ only): the whole tree is compiled and linked
# with link-time optimisation, where g++ compares every class that two translation units define under
# one qualified name and fails the link when they differ. Unoptimised, so that a class used only
# inside a function body still reaches the link (optimised, g++ compares only polymorphic classes),
# and the check costs little more than a debug build.
set(YUMBLY_ODR_FLAGS -O0 -flto=auto -Wodr -Werror=odr -Werror=lto-type-mismatch)
if(YUMBLY_ODR_CHECK)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR "YUMBLY_ODR_CHECK needs g++ (its link-time -Wodr)")
  endif()
  add_compile_options(${YUMBLY_ODR_FLAGS})
  add_link_options(${YUMBLY_ODR_FLAGS})
endif()
