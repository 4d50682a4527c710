// (window code to come)
