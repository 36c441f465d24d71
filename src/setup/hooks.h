#pragma once

// What an installer calls, in this order, around copying and removing the program's files. A folder is a device path
// ended by a zero. No hook ever fails the installation: each returns 0, and what went wrong is in the log.

#define QUILLBOOK_HOOK extern "C" __attribute__((visibility("default")))

/// Points the shell's contacts launcher at Quillbook.
QUILLBOOK_HOOK int Install_Init(void* parent, int first_call, int previously_installed, const char16_t* folder);

/// Gives the start-menu link the partner's title, in a partner's edition.
QUILLBOOK_HOOK int Install_Exit(void* parent, const char16_t* folder, unsigned short failed_folders,
                                unsigned short failed_files, unsigned short failed_keys, unsigned short failed_values,
                                unsigned short failed_links);

/// Undoes both.
QUILLBOOK_HOOK int Uninstall_Init(void* parent, const char16_t* folder);

QUILLBOOK_HOOK int Uninstall_Exit(void* parent);
