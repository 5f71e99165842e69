# The asset build: one command per source file, so that Ninja runs them in
# parallel and, after an edit, only the edited source's; then one link step
# that writes index.json. Everything lands in ${CMAKE_BINARY_DIR}/assets.
#
#   assets/**/*.svg         drawings: each piece becomes bitmaps/<id>.webp
#   assets/**/*.clips.toml  clip sources: each clip becomes clips/<name>.json
#   assets/motions.toml     the common motions that clip sources use by name
#   assets/sound/*.ogg      copied to sound/, listed under "sounds"
#
# TOVEMARSH_ASSET_SOURCE_DIR and TOVEMARSH_ASSETC may be set beforehand to
# build another asset folder with an existing tool.

if(NOT DEFINED TOVEMARSH_ASSET_SOURCE_DIR)
  set(TOVEMARSH_ASSET_SOURCE_DIR ${CMAKE_SOURCE_DIR}/assets)
endif()
set(TOVEMARSH_ASSET_OUTPUT_DIR ${CMAKE_BINARY_DIR}/assets)
set(_asset_work ${CMAKE_BINARY_DIR}/asset-fragments)
set(_asset_font /usr/share/fonts/truetype/klee/KleeOne-SemiBold.ttf)

if(DEFINED TOVEMARSH_ASSETC)
  set(_assetc ${TOVEMARSH_ASSETC})
  set(_assetc_dep ${TOVEMARSH_ASSETC})
else()
  set(_assetc $<TARGET_FILE:tovemarsh-assetc>)
  set(_assetc_dep tovemarsh-assetc)
endif()

file(GLOB_RECURSE _asset_drawings CONFIGURE_DEPENDS ${TOVEMARSH_ASSET_SOURCE_DIR}/*.svg)
file(GLOB_RECURSE _asset_clip_sources CONFIGURE_DEPENDS ${TOVEMARSH_ASSET_SOURCE_DIR}/*.clips.toml)
file(GLOB _asset_sounds CONFIGURE_DEPENDS ${TOVEMARSH_ASSET_SOURCE_DIR}/sound/*.ogg)
set(_asset_motions ${TOVEMARSH_ASSET_SOURCE_DIR}/motions.toml)

# The fragment of a source: its path under the asset folder, flattened.
function(_asset_fragment source out)
  file(RELATIVE_PATH rel ${TOVEMARSH_ASSET_SOURCE_DIR} ${source})
  string(REPLACE "/" "__" flat ${rel})
  set(${out} ${_asset_work}/${flat}.json PARENT_SCOPE)
endfunction()

set(_asset_fragments)
foreach(source ${_asset_drawings})
  _asset_fragment(${source} fragment)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${source})
  add_custom_command(
    OUTPUT ${fragment}
    COMMAND ${_assetc} drawing ${source} --out ${TOVEMARSH_ASSET_OUTPUT_DIR} --fragment ${fragment}
    DEPENDS ${source} ${_assetc_dep}
    COMMENT "Drawing ${rel}"
    VERBATIM)
  list(APPEND _asset_fragments ${fragment})
endforeach()

set(_asset_motion_args)
set(_asset_motion_deps)
if(EXISTS ${_asset_motions})
  set(_asset_motion_args --motions ${_asset_motions})
  set(_asset_motion_deps ${_asset_motions})
endif()
foreach(source ${_asset_clip_sources})
  _asset_fragment(${source} fragment)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${source})
  add_custom_command(
    OUTPUT ${fragment}
    COMMAND ${_assetc} clips ${source} --fragment ${fragment} ${_asset_motion_args}
    DEPENDS ${source} ${_asset_motion_deps} ${_assetc_dep}
    COMMENT "Clips ${rel}"
    VERBATIM)
  list(APPEND _asset_fragments ${fragment})
endforeach()

set(_asset_copies)
set(_asset_sound_args)
foreach(sound ${_asset_sounds})
  get_filename_component(name ${sound} NAME)
  set(copy ${TOVEMARSH_ASSET_OUTPUT_DIR}/sound/${name})
  add_custom_command(OUTPUT ${copy} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${sound} ${copy}
                     DEPENDS ${sound} VERBATIM)
  list(APPEND _asset_copies ${copy})
  list(APPEND _asset_sound_args --sound sound/${name})
endforeach()
if(EXISTS ${_asset_font})
  get_filename_component(name ${_asset_font} NAME)
  set(copy ${TOVEMARSH_ASSET_OUTPUT_DIR}/fonts/${name})
  add_custom_command(OUTPUT ${copy} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_asset_font} ${copy}
                     DEPENDS ${_asset_font} VERBATIM)
  list(APPEND _asset_copies ${copy})
else()
  message(WARNING "The game's typeface ${_asset_font} is missing (Debian package fonts-klee)")
endif()

add_custom_command(
  OUTPUT ${TOVEMARSH_ASSET_OUTPUT_DIR}/index.json
  COMMAND ${_assetc} link --out ${TOVEMARSH_ASSET_OUTPUT_DIR} ${_asset_sound_args} ${_asset_fragments}
  DEPENDS ${_asset_fragments} ${_assetc_dep}
  COMMENT "Linking the asset index"
  VERBATIM)

add_custom_target(tovemarsh_assets ALL DEPENDS ${TOVEMARSH_ASSET_OUTPUT_DIR}/index.json ${_asset_copies})
foreach(exe tovemarsh tovemarsh-drive)
  if(TARGET ${exe})
    add_dependencies(${exe} tovemarsh_assets)
  endif()
endforeach()
