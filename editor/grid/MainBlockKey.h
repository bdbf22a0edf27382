// Keypad keys with NumLock off stand for the main block's keys, as the
// platform the program was first written for delivers them.
#pragma once

#include <wx/defs.h>

namespace quor {

// The main block's key code for a keypad arrow, Page Up, Page Down, Home, End
// or Delete; any other code as it is.
inline int MainBlockKey(int keyCode) {
  switch (keyCode) {
    case WXK_NUMPAD_LEFT:
      return WXK_LEFT;
    case WXK_NUMPAD_UP:
      return WXK_UP;
    case WXK_NUMPAD_RIGHT:
      return WXK_RIGHT;
    case WXK_NUMPAD_DOWN:
      return WXK_DOWN;
    case WXK_NUMPAD_PAGEUP:
      return WXK_PAGEUP;
    case WXK_NUMPAD_PAGEDOWN:
      return WXK_PAGEDOWN;
    case WXK_NUMPAD_HOME:
      return WXK_HOME;
    case WXK_NUMPAD_END:
      return WXK_END;
    case WXK_NUMPAD_DELETE:
      return WXK_DELETE;
    default:
      return keyCode;
  }
}

}  // namespace quor
