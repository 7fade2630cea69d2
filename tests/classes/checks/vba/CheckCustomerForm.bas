Option VBASupport 1
Option Explicit

' LibreOffice Basic raises no events: Save goes on as if no form had cancelled it.
Public Sub Run(iFile As Integer)
    Dim f As CustomerForm
    Set f = New CustomerForm
    f.LoadCustomer 0, "Ann", "ann@example.org"
    Expect iFile, f.CustomerName = "Ann" And Not f.IsDirty And f.CustomerId = 0, "CustomerForm: loaded"
    f.CustomerName = "Ann Lee"
    f.Email = "Ann.Lee@Example.org"
    Expect iFile, f.IsDirty And f.Email = "ann.lee@example.org", "CustomerForm: edited"
    On Error Resume Next
    f.Email = "nobody"
    Expect iFile, Err.Number = vbObjectError + 513 And f.Email = "ann.lee@example.org", "CustomerForm: a bad e-mail address is refused"
    On Error GoTo 0
    Expect iFile, f.Save() And f.CustomerId = 1000 And Not f.IsDirty, "CustomerForm: saved with a new number"
    f.ReadOnly = True
    Expect iFile, f.ReadOnly And f.SaveButton Is Nothing, "CustomerForm: ReadOnly"
End Sub
