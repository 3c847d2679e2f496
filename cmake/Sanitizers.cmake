if(YUMBLY_ASAN AND YUMBLY_TSAN)
  message(FATAL_ERROR "YUMBLY_ASAN and YUMBLY_TSAN cannot be combined")
endif()
if(YUMBLY_ASAN)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(YUMBLY_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
if(YUMBLY_FUZZ)
  # Coverage for the fuzzer in every library the fuzz targets link; the targets add libFuzzer's main.
  # Pointer overflows recover so that fuzz/ubsan.supp can name the one inside a system header; the
  # run targets still halt on every report it does not name.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined -fsanitize-recover=pointer-overflow)
  add_link_options(-fsanitize=address,undefined)
endif()

# yumbly_sanitizer_defaults(target): an executable of a sanitizer build gets the sanitizer's default
# options (cmake/AsanDefaults.cpp).
function(yumbly_sanitizer_defaults target)
  if(YUMBLY_ASAN)
    target_sources(${target} PRIVATE ${YUMBLY_ROOT}/cmake/AsanDefaults.cpp)
  endif()
endfunction()
