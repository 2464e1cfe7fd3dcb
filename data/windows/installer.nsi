; The Windows installer: per machine, a Start-menu entry, an entry in "Apps & features", silent
; with /S, and an uninstaller that removes all of it.
; makensis -DVERSION=... -DSOURCEDIR=... -DOUTFILE=... installer.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!define APPKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\LinearTransform"

Name "Linear Transform"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Linear Transform"
Icon "${SOURCEDIR}/linear-transform.ico"
UninstallIcon "${SOURCEDIR}/linear-transform.ico"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Linear Transform"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Linear Transform setup"
VIAddVersionKey "LegalCopyright" "2026 Linear Transform developers"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Linear Transform"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File "${SOURCEDIR}/linear-transform.exe"
  File "${SOURCEDIR}/linear-transform-export.exe"
  File "${SOURCEDIR}/README.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Linear Transform.lnk" "$INSTDIR\linear-transform.exe"
  CreateShortcut "$SMPROGRAMS\Linear Transform - explore other transforms.lnk" \
    "$INSTDIR\linear-transform.exe" "--explore"
  WriteRegStr HKLM "${APPKEY}" "DisplayName" "Linear Transform"
  WriteRegStr HKLM "${APPKEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${APPKEY}" "Publisher" "Linear Transform developers"
  WriteRegStr HKLM "${APPKEY}" "DisplayIcon" "$INSTDIR\linear-transform.exe"
  WriteRegStr HKLM "${APPKEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${APPKEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${APPKEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${APPKEY}" "NoModify" 1
  WriteRegDWORD HKLM "${APPKEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Linear Transform.lnk"
  Delete "$SMPROGRAMS\Linear Transform - explore other transforms.lnk"
  Delete "$INSTDIR\linear-transform.exe"
  Delete "$INSTDIR\linear-transform-export.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${APPKEY}"
SectionEnd
