# yumbly_json_reader_sources(var): the sources of the JSON tree reader (framework/layout/Json*.cpp)
# and of the engine log it writes to (with its record of damaged files). The reader needs nothing
# else, so its test, benchmark and fuzz target build it from source instead of linking the framework
# layer.
function(yumbly_json_reader_sources var)
  file(GLOB sources CONFIGURE_DEPENDS ${YUMBLY_ROOT}/framework/layout/Json*.cpp)
  set(${var} ${sources} ${YUMBLY_ROOT}/engine/base/Log.cpp ${YUMBLY_ROOT}/engine/base/ContentFaults.cpp
      PARENT_SCOPE)
endfunction()
