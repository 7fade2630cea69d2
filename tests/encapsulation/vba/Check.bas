Option VBASupport 1
Option Explicit

' The account's fields, now properties, as its callers and its own procedures use them.

Private m_iFile As Integer
' LibreOffice Basic gives all the objects of a class one value of a Private Type field, where VBA
' gives each its own: a class that holds its fields in one cannot show there that each object
' has values of its own. The runner says which.
Private Const EachOwnValues As Boolean = EACH_OWN_VALUES

Private Sub Expect(bOk As Boolean, sWhat As String)
    If bOk Then
        Print #m_iFile, "ok: " & sWhat
    Else
        Print #m_iFile, "failed: " & sWhat
    End If
End Sub

Public Sub Run(iFile As Integer)
    Dim hAccount As Account
    Dim hOther As Account
    m_iFile = iFile
    Set hAccount = New Account
    Set hOther = New Account

    Expect hAccount.Holder = "", "the holder starts empty"
    Expect hAccount.Entries.Count = 0, "the entries made new"
    If EachOwnValues Then Expect Not hAccount.Entries Is hOther.Entries, "each account's own entries"
    Expect IsEmpty(hAccount.a), "a, declared without a type of its own, is an empty Variant"
    Expect VarType(hAccount.b) = vbString, "b is a String"
    ' LibreOffice shows a class's Enum to the class alone: its items are 0 and 1 here.
    Expect hAccount.Kind = 0, "the kind starts as the enum's first"
    hAccount.Holder = "Ann"
    hAccount.Code = "abcd"
    hAccount.Deposit 2
    hAccount.Deposit 0.5
    Expect hAccount.Balance = 2.5, "the balance after two deposits"
    Expect hAccount.Count = 2, "the count after two deposits"
    Expect hAccount.Entries.Count = 2, "the entries after two deposits"
    hAccount.Label = "savings"
    Expect hAccount.Summary() = "Ann: 2 entries, code abcd, Balance 2.5 savings", _
        "the summary sees the values written: " & hAccount.Summary()
    hAccount.Limit = 3
    Expect hAccount.Limit = 3 And hAccount.Label = "savings", "the limit and the label"
    If EachOwnValues Then Expect hOther.Limit = 0 And hOther.Label = "", "another account's limit and label"
    hAccount.Balance = 10
    hAccount.Deposit 1
    Expect hAccount.Kind = 1, "the deposit sees the limit written: the kind set"
    hAccount.Kind = 0
    Expect hAccount.Kind = 0, "the kind written and read"
    hAccount.a = 5
    Expect VarType(hAccount.a) = vbInteger And hAccount.a = 5, "a takes a number"
    Set hAccount.a = hOther
    Expect hAccount.a Is hOther, "a takes an object"
    Set hAccount.Entries = hOther.Entries
    Expect hAccount.Entries Is hOther.Entries, "the entries set to another collection"
End Sub
