# SPDX-License-Identifier: MIT
# The simulation's sources, listed once: the desktop's library
# (simulation/CMakeLists.txt) and the web edition's engine
# (web/CMakeLists.txt) both include this file.
set(HQ_SIMULATION_SOURCES
  random_source.cpp
  strategies.cpp
  run.cpp
  experiment.cpp
  work_plan.cpp
  lanes.cpp
  lanes_hwy.cpp
  arc.cpp
  arc_count.cpp
  convergence.cpp
  trial_stream.cpp
  trial_reason.cpp
  start_tally.cpp
  thread_pool.cpp
  hemisphere.cpp
  sphere_stream.cpp)
list(TRANSFORM HQ_SIMULATION_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
