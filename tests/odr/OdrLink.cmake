# cmake -P: compiles and links SOURCES with the check's FLAGS. EXPECT "clash": the link must fail,
# and for the rule, not for some other error; EXPECT "clean": it must succeed.
# The rule's message is matched in the compiler's own words, whatever the machine's language.
set(ENV{LC_ALL} C)
execute_process(COMMAND ${COMPILER} -std=c++20 ${FLAGS} ${SOURCES} -o ${OUTPUT}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(FIND "${output}" "violates the C++ One Definition Rule" rule)
if(EXPECT STREQUAL "clash" AND result EQUAL 0)
  message(FATAL_ERROR "the check let two classes of one name through:\n${output}")
elseif(EXPECT STREQUAL "clash" AND rule EQUAL -1)
  message(FATAL_ERROR "the link failed, but not for the rule (exit ${result}):\n${output}")
elseif(EXPECT STREQUAL "clean" AND NOT result EQUAL 0)
  message(FATAL_ERROR "the check refused a sound program (exit ${result}):\n${output}")
endif()
