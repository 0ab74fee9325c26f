class Codec:
    BASE = "http://tiny.example/"

    def __init__(self):
        self.long_of = {}   # short code -> long address
        self.code_of = {}   # long address -> short code, so a repeated address reuses its code

    def encode(self, longUrl: str) -> str:
        if longUrl not in self.code_of:
            code = str(len(self.long_of))
            self.code_of[longUrl] = code
            self.long_of[code] = longUrl
        return self.BASE + self.code_of[longUrl]

    def decode(self, shortUrl: str) -> str:
        return self.long_of[shortUrl[len(self.BASE):]]
