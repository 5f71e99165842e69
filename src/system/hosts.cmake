# The servers the game talks to. Names under the reserved ".example" domain
# are answered in-process by the platform's stand-in, so a default build
# works offline and sends nothing anywhere.
set(TOVEMARSH_API_HOST "api.tovemarsh.example" CACHE STRING "The maker's API host")
set(TOVEMARSH_PUSH_HOST "push.tovemarsh.example" CACHE STRING "The maker's iOS push host")
set(TOVEMARSH_PUSH_TOKEN_HOST "token.tovemarsh.example" CACHE STRING "The push-token host")
set(TOVEMARSH_WEB_HOST "www.tovemarsh.example" CACHE STRING "The maker's web host")
set(TOVEMARSH_AD_CLICK_HOST "click.adnet.example" CACHE STRING "The outside ad network's click host")
# The attribution SDK's API key: set it for a release build; empty, the SDK
# is set up without one.
set(TOVEMARSH_ATTRIBUTION_KEY "" CACHE STRING "The attribution SDK's API key")
configure_file(${CMAKE_CURRENT_LIST_DIR}/Hosts.hpp.in ${CMAKE_BINARY_DIR}/generated/system/Hosts.hpp @ONLY)
include_directories(${CMAKE_BINARY_DIR}/generated)
