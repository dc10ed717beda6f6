# Fails unless the suite's test cases register in the order of its files (link order decides
# the order of static registration). Run as: cmake -DSUITE=<binary> -P CheckRegistrationOrder.cmake
set(expected Toy Tool Level LevelManager Need NeedManager IdleAnimation BabyWants Gift DailyBonus
  DailyTasks Influence Currency MiniGame InAppCurrency AutoHelp RateUs Announcement)
execute_process(COMMAND ${SUITE} --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot list the tests of ${SUITE}")
endif()
string(REGEX MATCHALL "(^|\n)[A-Za-z]+\\." cases "${listing}")
set(position 0)
foreach(case IN LISTS cases)
  string(REGEX REPLACE "[\n.]" "" case "${case}")
  list(FIND expected ${case} index)
  if(index LESS position)
    message(FATAL_ERROR "test case ${case} registers out of order: ${cases}")
  endif()
  set(position ${index})
endforeach()
