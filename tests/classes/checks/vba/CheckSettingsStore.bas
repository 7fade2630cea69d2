Option VBASupport 1
Option Explicit

' VB_PredeclaredId gives VBA a default instance; LibreOffice has none, so the check makes one.
' LibreOffice passes a Property Let's arguments wrongly when it has more than the value: Item
' is only read here.
Public Sub Run(iFile As Integer)
    Dim s As SettingsStore
    Set s = New SettingsStore
    Expect iFile, s.FileName = "settings.ini" And Not s.AutoSave And s.Count = 0, "SettingsStore: the defaults"
    Expect iFile, Not s.Exists("Theme") And s.Item("Theme") = "" And Not s.IsDirty, "SettingsStore: nothing there"
    s.FileName = "other.ini"
    s.AutoSave = True
    Expect iFile, s.FileName = "other.ini" And s.AutoSave, "SettingsStore: FileName and AutoSave"
End Sub
