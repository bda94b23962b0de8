; The Windows installer: both modules (64-bit, and 32-bit in x86\ for the
; hosts that load only 32-bit code), the resource database beside each, the
; notices of the data it was built from, the registration of both modules
; and an uninstaller that takes everything back. "/S" installs silently.
;
; makensis -DSOURCE_DIR=... -DX64_MODULE=... -DX86_MODULE=... -DDATABASE=...
;          -DOUTFILE=... veltra.nsi

Unicode true
; 64-bit Windows only: the installer itself runs as a 64-bit program, so
; that it loads the 64-bit module to register it.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!define PRODUCT "Veltra"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Veltra"
!define MODULE "orvane_veltra.dll"
; The 32-bit module has a folder of its own inside the installation.
!define X86_FOLDER "$INSTDIR\x86"

Name "${PRODUCT}"
Caption "Veltra: Russian and Belarusian voices"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Veltra"
ShowInstDetails show
ShowUninstDetails show

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

!macro InstallModule FOLDER MODULE_FILE
  SetOutPath "${FOLDER}"
  File "/oname=${MODULE}" "${MODULE_FILE}"
  File "/oname=resources.db" "${DATABASE}"
  SetOutPath "${FOLDER}\notices"
  File "/oname=README.txt" "${SOURCE_DIR}/data/README.md"
  File "/oname=morphology.txt" "${SOURCE_DIR}/data/morphology/NOTICE"
  File "/oname=old_stress.txt" "${SOURCE_DIR}/data/old_stress/NOTICE"
  File "/oname=pronunciation.txt" "${SOURCE_DIR}/data/dictionaries/pronunciation/NOTICE"
  File "/oname=stress_be.txt" "${SOURCE_DIR}/data/stress_be/NOTICE"
  File "/oname=stress_ru.txt" "${SOURCE_DIR}/data/stress_ru/NOTICE"
  File "/oname=voices.txt" "${SOURCE_DIR}/data/voices/NOTICE"
  File "/oname=yo.txt" "${SOURCE_DIR}/data/yo/NOTICE"
!macroend

!macro RemoveModuleFiles FOLDER
  Delete "${FOLDER}\${MODULE}"
  Delete "${FOLDER}\resources.db"
  RMDir /r "${FOLDER}\notices"
!macroend

Section "Voices"
  SetRegView 64
  !insertmacro InstallModule "$INSTDIR" "${X64_MODULE}"
  !insertmacro InstallModule "${X86_FOLDER}" "${X86_MODULE}"

  ClearErrors
  RegDLL "$INSTDIR\${MODULE}"
  IfErrors 0 +3
    MessageBox MB_ICONSTOP "The voices could not be registered." /SD IDOK
    Abort
  ; The 32-bit module registers through the system's 32-bit regsvr32, in
  ; the 32-bit view of the registry. Without it only 32-bit hosts miss the
  ; voices, so a failure is reported and the installation goes on.
  ExecWait '"$WINDIR\SysWOW64\regsvr32.exe" /s "${X86_FOLDER}\${MODULE}"' $0
  StrCmp $0 "0" +2
    DetailPrint "The 32-bit module was not registered ($0): 32-bit programs will not find the voices."

  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Veltra (Russian and Belarusian voices)"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Orvane community"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetRegView 64
  UnRegDLL "$INSTDIR\${MODULE}"
  ExecWait '"$WINDIR\SysWOW64\regsvr32.exe" /s /u "${X86_FOLDER}\${MODULE}"'
  !insertmacro RemoveModuleFiles "$INSTDIR"
  !insertmacro RemoveModuleFiles "${X86_FOLDER}"
  RMDir "${X86_FOLDER}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
