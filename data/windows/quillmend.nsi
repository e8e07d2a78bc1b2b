; SPDX-License-Identifier: GPL-3.0-or-later
; The installer for Windows: installs Quillmend for the current user, without
; administrator rights, into %LOCALAPPDATA%\Programs\Quillmend, with a
; "Quillmend" folder in the Programs menu and an uninstaller that removes
; what it installed. makensis defines:
;   VERSION   the program's version
;   LISTS     the folder of install_files.nsh and uninstall_files.nsh
;   ICON      the program's icon
;   LICENSE   the licence the first page shows
;   OUTFILE   the installer to write
; A 64-bit installer, as the program is: it needs no 32-bit Windows layer.
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma
Name "Quillmend"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Quillmend"
InstallDirRegKey HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillmend" "InstallLocation"
Icon "${ICON}"
UninstallIcon "${ICON}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "Quillmend"
VIAddVersionKey /LANG=1033 "FileDescription" "Quillmend installer"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "GNU General Public License, version 3 or later"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\quillmend.exe"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillmend"
!define SETTINGS_KEY "Software\Corvanta\Quillmender"

LangString REMOVE_SETTINGS ${LANG_ENGLISH} "Also remove your Quillmend settings and presets, and its log?"
LangString REMOVE_SETTINGS ${LANG_GERMAN} "Auch Ihre Quillmend-Einstellungen, Vorgaben und das Protokoll entfernen?"

Section
  SetShellVarContext current
  !include "${LISTS}/install_files.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateDirectory "$SMPROGRAMS\Quillmend"
  CreateShortcut "$SMPROGRAMS\Quillmend\Quillmend.lnk" "$INSTDIR\quillmend.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Quillmend"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quillmend.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  !include "${LISTS}/uninstall_files.nsh"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  ; The start-at-login shortcut the program made points here.
  Delete "$SMSTARTUP\Quillmend.lnk"
  Delete "$SMPROGRAMS\Quillmend\Quillmend.lnk"
  RMDir "$SMPROGRAMS\Quillmend"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; The settings stay unless the user asks (a silent uninstall keeps them).
  MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "$(REMOVE_SETTINGS)" /SD IDNO IDNO keep_settings
    DeleteRegKey HKCU "${SETTINGS_KEY}"
    DeleteRegKey /ifempty HKCU "Software\Corvanta"
    RMDir /r "$LOCALAPPDATA\Quillmend"
  keep_settings:
SectionEnd
