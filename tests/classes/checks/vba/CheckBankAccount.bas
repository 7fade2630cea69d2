Option VBASupport 1
Option Explicit

Public Sub Run(iFile As Integer)
    Dim a As BankAccount
    Set a = New BankAccount
    Expect iFile, a.Balance = 0 And a.Overdraft = 100, "BankAccount: starts empty with an overdraft of 100"
    a.Owner = "Anne Dupont"
    a.Deposit 250
    a.Withdraw 300
    Expect iFile, a.Balance = -50 And a.Available = 50, "BankAccount: a withdrawal into the overdraft"
    Expect iFile, a.MovementCount = 2, "BankAccount: two movements"
    On Error Resume Next
    a.Withdraw 51
    Expect iFile, Err.Number = vbObjectError + 1001, "BankAccount: no withdrawal beyond the overdraft"
    Err.Clear
    a.Owner = "  "
    Expect iFile, Err.Number = vbObjectError + 1002 And a.Owner = "Anne Dupont", "BankAccount: a blank owner is refused"
    On Error GoTo 0
    a.Overdraft = 0
    a.Iban = "BE71 0961 2345 6769"
    a.Nickname = "courant"
    Expect iFile, a.Available = -50 And a.Iban = "BE71 0961 2345 6769", "BankAccount: Overdraft and Iban written and read"
    Expect iFile, InStr(a.Statement(), "Relevé de compte - Anne Dupont") = 1, "BankAccount: the statement in French: " & a.Statement()
    Expect iFile, InStr(a.Statement(), "Solde : -50") > 0 And Right$(a.Statement(), 2) = " €", "BankAccount: the balance in euros"
End Sub
