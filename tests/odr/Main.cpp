// Links the two units of a case; each returns something of its own eng::OdrProbe.
int first();
int second();

int main() { return first() + second() == 0 ? 0 : 1; }
