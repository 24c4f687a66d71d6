# Included by the root before any target exists, so that ThreadSanitizer reaches every target,
# JUCE's code included. Line tables are all a report needs.
add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -gline-tables-only)
add_link_options(-fsanitize=thread)
