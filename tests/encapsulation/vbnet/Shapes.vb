Namespace Geometry
    Public Structure Point
        Public X As Integer
        Public Y As Integer
    End Structure

    Public Class Circle
        Public Radius As Double = 1.0
        Public Center As Point

        Public Function Area() As Double
            Return System.Math.PI * Radius * Radius
        End Function
    End Class

    Public Class Square
        Public Side As Double = 2.0
        Public Corner As Point

        Public Function Area() As Double
            Return Side * Me.Side
        End Function

        Public Sub MoveBy(dx As Integer)
            Corner.X += dx
        End Sub
    End Class
End Namespace
