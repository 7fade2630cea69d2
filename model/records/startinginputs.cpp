#include "model/records/startinginputs.h"

TProperty startingInputs()
{
    TProperty p;
    p.AType = "type";
    p.Help = {"gets/sets"};
    p.ARead = true;
    p.AWrite = true;
    p.ATest = true;
    p.APrefix = "m_";
    return p;
}
