import java.util.*;
import java.util.stream.*;
import java.util.function.*;
