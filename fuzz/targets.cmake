# The fuzz targets and the libraries each one's source needs; read by the libFuzzer build
# (fuzz/) and by the corpus replay tests (tests/fuzz/).
set(THREEHANDS_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})
set(THREEHANDS_FUZZ_TARGETS
  ad_feed browser_record command_line date_time_text font image label_markup probe progress_record
  promo_feed saved_round script stored_list stored_values utf8)

set(THREEHANDS_FUZZ_LIBS_ad_feed threehands_adfeed)
set(THREEHANDS_FUZZ_LIBS_browser_record threehands_browser_store)
set(THREEHANDS_FUZZ_LIBS_command_line threehands_app)
set(THREEHANDS_FUZZ_LIBS_date_time_text threehands_platform)
set(THREEHANDS_FUZZ_LIBS_font threehands_text)
set(THREEHANDS_FUZZ_LIBS_image threehands_imagecodec)
set(THREEHANDS_FUZZ_LIBS_label_markup threehands_platform threehands_text)
set(THREEHANDS_FUZZ_LIBS_probe threehands_rules_probe nlohmann_json::nlohmann_json)
set(THREEHANDS_FUZZ_LIBS_progress_record threehands_rewards)
set(THREEHANDS_FUZZ_LIBS_promo_feed threehands_shell nlohmann_json::nlohmann_json)
set(THREEHANDS_FUZZ_LIBS_saved_round threehands_table)
set(THREEHANDS_FUZZ_LIBS_script threehands_headless threehands_platform)
set(THREEHANDS_FUZZ_LIBS_stored_list threehands_shell threehands_profile nlohmann_json::nlohmann_json)
set(THREEHANDS_FUZZ_LIBS_stored_values threehands_profile threehands_text)
set(THREEHANDS_FUZZ_LIBS_utf8 threehands_text)
