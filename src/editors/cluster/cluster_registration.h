#pragma once
// Gives the catalog the cluster editor (object-type code 59): its opener and
// script writer.

void RegisterClusterEditors();
