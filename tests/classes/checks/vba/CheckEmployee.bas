Option VBASupport 1
Option Explicit

Public Sub Run(iFile As Integer)
    Dim e As Employee
    Set e = New Employee
    e.EmployeeId = 42
    e.Department = "Payroll"
    e.SetName "Grace", "Hopper"
    Expect iFile, e.Describe() = "000042 Grace Hopper (Payroll)", "Employee: " & e.Describe()
    e.Salary = 1000
    e.GiveRaise 10
    Expect iFile, e.Salary = 1100 And Len(e.Notes) > 0 And Right$(e.Notes, 6) = "+10%" & vbCrLf, "Employee: a raise noted: " & e.Notes
    e.Grade = "B"
    e.PayLevel = 3
    e.HireDate = DateSerial(Year(Date) - 5, 1, 1)
    Expect iFile, e.Grade = "B" And e.PayLevel = 3 And e.YearsOfService = 5, "Employee: grade, level and years"
    Set e.Manager = New Employee
    Expect iFile, e.Manager.EmployeeId = 0, "Employee: a manager"
End Sub
