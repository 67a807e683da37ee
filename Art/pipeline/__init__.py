"""Finds the sources, renders what has changed and draws contact sheets."""
