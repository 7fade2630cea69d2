Option VBASupport 1
Option Explicit

' The request is not sent: LibreOffice has neither MSXML nor wininet.
Public Sub Run(iFile As Integer)
    Dim r As WebRequest
    Set r = New WebRequest
    Expect iFile, r.Method = "GET" And r.TimeoutSeconds = 30, "WebRequest: the defaults"
    r.Url = "https://example.org/api/items?page=1"
    r.Method = "post"
    r.Body = "{}"
    r.Password = "secret"
    r.AddHeader "Accept", "application/json"
    Expect iFile, r.Url = "https://example.org/api/items?page=1" And r.Method = "POST" And r.Body = "{}", "WebRequest: Url, Method and Body"
    Expect iFile, r.Headers.Count = 1 And r.Headers.Item(1) = "Accept: application/json", "WebRequest: the header list made on first use"
    On Error Resume Next
    r.Method = "PATCH"
    Expect iFile, Err.Number = 5 And r.Method = "POST", "WebRequest: an unknown method is refused"
    On Error GoTo 0
    Expect iFile, r.Status = 0 And Not r.IsSuccess And r.ResponseText = "", "WebRequest: nothing received yet"
End Sub
