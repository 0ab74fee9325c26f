import java.util.*
