# Runs the fuzzer in a fresh working folder, so the saved corpus is only read.
# SECONDS 0 replays the saved corpus once; otherwise the fuzzer mutates it for
# that long. Fails on any crash, with the end of the fuzzer's log.
# Variables: FUZZER, SEEDS, DICTIONARY, WORK, MAX_LEN, SECONDS.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/corpus" "${WORK}/artifacts")
if(SECONDS EQUAL 0)
  file(COPY "${SEEDS}/" DESTINATION "${WORK}/corpus")
  set(mode -runs=0 "${WORK}/corpus")
else()
  set(mode -max_total_time=${SECONDS} -print_final_stats=1 "${WORK}/corpus" "${SEEDS}")
endif()
execute_process(
  COMMAND "${FUZZER}" -dict=${DICTIONARY} -max_len=${MAX_LEN} -timeout=10
          -artifact_prefix=${WORK}/artifacts/ ${mode}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
set(log "${out}${err}")
file(WRITE "${WORK}/fuzzer.log" "${log}")
if(NOT result EQUAL 0)
  string(LENGTH "${log}" length)
  set(from 0)
  if(length GREATER 6000)
    math(EXPR from "${length} - 6000")
  endif()
  string(SUBSTRING "${log}" ${from} -1 tail)
  message(FATAL_ERROR "StrToIntFuzzer ended with ${result}; log ${WORK}/fuzzer.log ends:\n${tail}")
endif()
string(REGEX MATCH "Done [0-9]+ runs in [0-9]+ second\\(s\\)" done "${log}")
string(REGEX MATCH "INITED[^\n]*" inited "${log}")
if(NOT done)
  message(FATAL_ERROR "StrToIntFuzzer gave no run count; log ${WORK}/fuzzer.log")
endif()
message("${inited}")
message("${done}")
