# cmake -DRESOURCES=<Resources folder> -DSEEDS=<folder> -P CopyLayoutSeeds.cmake
# Copies every layout document below RESOURCES into SEEDS, afresh on each run.
file(REMOVE_RECURSE ${SEEDS})
file(MAKE_DIRECTORY ${SEEDS})
file(GLOB_RECURSE documents ${RESOURCES}/*.json)
set(index 0)
foreach(document ${documents})
  get_filename_component(name ${document} NAME)
  file(COPY_FILE ${document} ${SEEDS}/${index}-${name})
  math(EXPR index "${index} + 1")
endforeach()
list(LENGTH documents count)
message(STATUS "fuzz seeds: ${count} layout documents from ${RESOURCES}")
