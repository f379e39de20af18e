// Places every quad of the game.
attribute vec2 aPosition;
attribute vec2 aTexel;
attribute vec2 aSharpness;
attribute vec4 aPicture;
attribute vec4 aColor;

uniform vec4 uView;   // left, bottom, width, height
uniform float uFlip;  // -1 when drawing into a texture, which keeps its top row first

varying vec2 vPosition;
varying vec2 vScreen;
varying vec2 vTexel;
varying vec2 vSharpness;
varying vec4 vPicture;
varying vec4 vTint;

void main() {
    vPosition = aPosition;
    vScreen = (aPosition - uView.xy) / uView.zw;
    vTexel = aTexel;
    vSharpness = aSharpness;
    vPicture = vec4(aPicture.xy, aPicture.zw - aPicture.xy);
    vTint = vec4(aColor.rgb * aColor.a, aColor.a);
    gl_Position = vec4((vScreen * 2.0 - 1.0) * vec2(1.0, uFlip), 0.0, 1.0);
}
